/*
 * Paints a range's marks on the dial and wipes its labels again, taking each label's rectangle
 * from the size in its image header. Both calls ignore a range that has no labels.
 */
#include "screens/6240/meter_range.h"

#include "gfx/alpha_rgb.h"
#include "gfx/image_record.h"
#include "lcd/panel.h"
#include "screens/common/meter_range_labels.h"

namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;

}  // namespace

void Supply6240DrawRangeMarks(std::uint8_t range) {
    const MeterRangeLabels* labels = MeterLabelsOf(range);
    if (labels == nullptr) return;
    for (const MeterRangeLabel& label : *labels) GfxAlphaMaskRgb(label.x, label.y, label.image, kBlack, 0);
    GfxAlphaIconRgb(kMeterUnitX, kMeterUnitY, MeterUnitOf(range), kBlack, kWhite, 0);
    LcdFillRgb(148, 100, 24, 4, kBlack);
}

// Leaves the unit and the bar in place: the next range paints its own unit at the same spot on a
// white ground. Call it while the old range number is still known.
void Supply6240RemoveRangeLabels(std::uint8_t range) {
    const MeterRangeLabels* labels = MeterLabelsOf(range);
    if (labels == nullptr) return;
    for (const MeterRangeLabel& label : *labels) {
        const ImageRecordHeader header = ReadImageRecordHeader(label.image);
        LcdFillRgb(label.x, label.y, header.width, header.height, kWhite);
    }
}
