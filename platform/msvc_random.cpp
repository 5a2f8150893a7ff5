/*
 * Holds the simulation's one shared generator, built on first use.
 */
#include "platform/msvc_random.h"

namespace platform {

MsvcRandom& simulationRandom() {
    static MsvcRandom generator;
    return generator;
}

}  // namespace platform
