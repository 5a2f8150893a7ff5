/*
 * Gates ToastShow behind a flag that is read but not cleared here.
 */
#include "screens/drell/toast_request.h"

#include "lcd/shared_readings.h"
#include "screens/common/toast.h"

void DrellShowRequestedToast() {
    if (g_DrellToastRequest != 0) ToastShow();
}
