/*
 * Hands out one generator, built on the first call, whose sequence carries on from caller to
 * caller.
 */
#include "screens/common/screen_random.h"

platform::MsvcRandom& ScreenRandom() {
    static platform::MsvcRandom generator;
    return generator;
}
