/*
 * Adds three edits and a button to the cable's device page, placed in dialog units, and answers
 * the Fun1 key with a message. The page is their parent, so Qt deletes them with it.
 */
#include <QLineEdit>
#include <QPushButton>

#include "platform/prompts.h"
#include "workbench/pages/device_page_classes.h"
#include "workbench/pages/kaldercable_controls.h"

namespace {

// Paired by index with kCableEditIds, so both need the same order and length: the narrow edit at y
// 242 is 1100.
constexpr DialogRect kEditPlaces[] = {{207, 226, 328, 15}, {207, 242, 66, 15}, {207, 258, 328, 15}};
constexpr DialogRect kIicPlace{464, 242, 72, 15};

void Place(QWidget& widget, const DialogRect& place) {
    const PixelRect r = DialogToPixels(place);
    widget.setGeometry(r.left, r.top, r.width(), r.height());
}

}  // namespace

CDialogKalderCable::CDialogKalderCable(QWidget* parent) : DevicePageWidget(KalderCablePageRow(), parent) {
    for (std::size_t i = 0; i < std::size(kEditPlaces); ++i) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::number(kCableEditIds[i]));
        Place(*edit, kEditPlaces[i]);
    }
    auto* iic = new QPushButton(QStringLiteral("IIC"), this);
    iic->setObjectName(QString::number(kCableIic));
    Place(*iic, kIicPlace);
}

void CDialogKalderCable::OnKey(const PageKey& key) {
    DevicePageWidget::OnKey(key);
    if (key.controlId == kCableFun1) platform::prompts().messageBox("Simple Click F1!");
}
