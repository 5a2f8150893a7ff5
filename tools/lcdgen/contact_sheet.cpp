// Draws a sample of every generated font and every record into one PNG, for a person to look at.
#include <lzo/lzo1x.h>

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "gfx/generated_assets.h"
#include "tools/lcdgen/library_samples.h"

namespace {

constexpr int kSheetWidth = 1600;
constexpr int kMargin = 8;
constexpr int kPageHeight = 4000;
const QColor kPaper(255, 255, 255);
const QColor kInk(0, 0, 0);
const QColor kLabel(0, 0, 160);

// Flows blocks left to right in rows down a white image of fixed width. x_ and y_ hold the next
// free corner and rowHeight_ the tallest block in the open row, which decides how far down the
// next row starts. Callers take a corner from Place, then paint with Dot.
class Sheet {
public:
    Sheet() : image_(kSheetWidth, kPageHeight, QImage::Format_RGB32) { image_.fill(kPaper); }

    // Reserves a block of w x h pixels in the flowing layout and returns its top-left corner.
    QPoint Place(int w, int h) {
        // A block too wide for the sheet is still placed, at the start of a row, and Dot drops the
        // pixels past the edge. The second test keeps such a block from skipping a row that is
        // already empty.
        if (x_ + w > kSheetWidth - kMargin && x_ > kMargin) NewLine();
        while (y_ + h + kMargin > image_.height()) Grow();
        const QPoint at(x_, y_);
        x_ += w + kMargin;
        rowHeight_ = std::max(rowHeight_, h);
        return at;
    }
    // On an empty row this still moves down by kMargin, so repeated calls widen the gap.
    void NewLine() {
        x_ = kMargin;
        y_ += rowHeight_ + kMargin;
        rowHeight_ = 0;
    }
    void Dot(int x, int y, QColor c) {
        if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height()) image_.setPixelColor(x, y, c);
    }
    QImage Finish() {
        // Closes the open row first, so that y_ lies below its tallest block and the crop keeps
        // it.
        NewLine();
        return image_.copy(0, 0, kSheetWidth, y_);
    }

private:
    void Grow() {
        QImage taller(kSheetWidth, image_.height() + kPageHeight, QImage::Format_RGB32);
        taller.fill(kPaper);
        for (int y = 0; y < image_.height(); ++y) {
            std::memcpy(taller.scanLine(y), image_.constScanLine(y), static_cast<std::size_t>(image_.bytesPerLine()));
        }
        image_ = taller;
    }

    QImage image_;
    int x_ = kMargin;
    int y_ = kMargin;
    int rowHeight_ = 0;
};

// A linear search by exact name; null when no asset has it, which Label checks for.
const GeneratedAsset* Find(const char* name) {
    for (std::size_t i = 0; i < kGeneratedAssetCount; ++i) {
        if (std::strcmp(kGeneratedAssets[i].name, name) == 0) return &kGeneratedAssets[i];
    }
    return nullptr;
}

// Rows are whole bytes. For x = 10 the byte is the second of its row and the bit is 5, or 2 when
// lsbLeft puts the lowest bit leftmost.
bool BitAt(const std::uint8_t* glyph, int rowBytes, bool lsbLeft, int x, int y) {
    const std::uint8_t byte = glyph[y * rowBytes + x / 8];
    return (byte >> (lsbLeft ? x % 8 : 7 - x % 8)) & 1;
}

void DrawGlyph(Sheet& sheet, QPoint at, const std::uint8_t* glyph, int w, int h, bool lsbLeft, QColor ink, int scale) {
    const int rowBytes = (w + 7) / 8;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (BitAt(glyph, rowBytes, lsbLeft, x, y)) {
                for (int j = 0; j < scale; ++j)
                    for (int i = 0; i < scale; ++i) sheet.Dot(at.x() + x * scale + i, at.y() + y * scale + j, ink);
            }
}

// Labels are written in the generated 8 x 16 font itself.
void Label(Sheet& sheet, const std::string& text) {
    const GeneratedAsset* font = Find("g_Ascii8x16");
    const QPoint at = sheet.Place(8 * static_cast<int>(text.size()), 16);
    if (!font) return;
    const auto* bits = static_cast<const std::uint8_t*>(font->data);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Glyphs start at the space and take 16 bytes each: 'A' is 0x41, index 33, offset 528.
        // Characters outside 0x20 to 0x7E leave a blank cell.
        const int index = static_cast<unsigned char>(text[i]) - 0x20;
        if (index < 0 || index > 0x7E - 0x20) continue;
        DrawGlyph(sheet, at + QPoint(8 * static_cast<int>(i), 0), bits + index * 16, 8, 16, false, kLabel, 1);
    }
}

void DrawFont(Sheet& sheet, const GeneratedAsset& font) {
    sheet.NewLine();
    Label(sheet, std::string(font.name) + " " + std::to_string(font.width) + "x" + std::to_string(font.height));
    sheet.NewLine();
    // Rows are padded to whole bytes: a 12 x 24 glyph takes 24 * 2 = 48.
    const int glyphBytes = font.height * ((font.width + 7) / 8);
    const int count = static_cast<int>(std::strlen(font.characters));
    const int scale = font.height <= 16 ? 3 : 2;
    for (int i = 0; i < count; ++i) {
        const int cw = font.width * scale;
        const int ch = font.height * scale;
        const QPoint at = sheet.Place(cw + 2, ch + 2);
        for (int y = 0; y < ch + 2; ++y)
            for (int x = 0; x < cw + 2; ++x)
                if (x == 0 || y == 0 || x == cw + 1 || y == ch + 1) sheet.Dot(at.x() + x, at.y() + y, QColor(200, 200, 200));
        DrawGlyph(sheet, at + QPoint(1, 1), static_cast<const std::uint8_t*>(font.data) + i * glyphBytes, font.width,
                  font.height, font.lsbLeft, kInk, scale);
    }
}

void DrawGbk(Sheet& sheet) {
    sheet.NewLine();
    Label(sheet, "g_GbkGlyphIndex / g_GbkGlyphBits");
    sheet.NewLine();
    // The loop has no count to go by; an entry whose lead is 0xFF ends the index.
    for (const GBK_GLYPH_ENTRY* e = g_GbkGlyphIndex; e->lead != 0xFF; ++e) {
        const int code = e->sizeCode;
        // Codes up to 8 give a 16-pixel cell, 9 to 12 give 20 and 13 to 16 give 24. The cell has
        // to match the stored bitmap, since it also sets the bytes per row.
        const int cell = code <= 8 ? 16 : code <= 12 ? 20 : code <= 16 ? 24 : code == 17 ? 32 : code == 18 ? 40 : 48;
        const QPoint at = sheet.Place(cell * 2, cell * 2);
        DrawGlyph(sheet, at, g_GbkGlyphBits + e->offset, cell, cell, false, kInk, 2);
    }
}

// Zero marks the kinds that are not unpacked as pixel bytes; main relies on it to pass over fonts.
int BytesPerPixel(GeneratedAssetKind kind) {
    switch (kind) {
        case GeneratedAssetKind::kAlpha: return 1;
        case GeneratedAssetKind::kRgb565: return 2;
        case GeneratedAssetKind::kRgb565Alpha: return 3;
        case GeneratedAssetKind::kArgb: return 4;
        default: return 0;
    }
}

// Stretches each field to 0..255 so that full intensity stays full: 0x07E0 has green 63, and 63 *
// 255 / 63 = 255.
QColor From565(unsigned v) {
    return QColor(static_cast<int>((v >> 11 & 0x1F) * 255 / 31), static_cast<int>((v >> 5 & 0x3F) * 255 / 63),
                  static_cast<int>((v & 0x1F) * 255 / 31));
}

QColor Checker(int x, int y) { return (x / 4 + y / 4) % 2 ? QColor(190, 190, 190) : QColor(230, 230, 230); }

QColor Over(QColor fg, int alpha, QColor bg) {
    const auto mix = [&](int f, int b) { return (f * alpha + b * (255 - alpha)) / 255; };
    return QColor(mix(fg.red(), bg.red()), mix(fg.green(), bg.green()), mix(fg.blue(), bg.blue()));
}

// Kinds other than kMono are expanded into px before any pixel is painted; one loop then turns
// each record pixel into a colour by kind and enlarges it.
void DrawRecord(Sheet& sheet, const GeneratedAsset& record) {
    const auto* bytes = static_cast<const std::uint8_t*>(record.data);
    const int w = record.width;
    const int h = record.height;
    const int scale = w * 4 <= 400 ? 4 : w * 2 <= 400 ? 2 : 1;
    sheet.NewLine();
    Label(sheet, record.name);
    const QPoint at = sheet.Place(w * scale, h * scale);
    std::vector<std::uint8_t> px;
    if (record.kind == GeneratedAssetKind::kMono) {
        // Mono rows are stored unpacked behind a 4-byte header.
        px.assign(bytes + 4, bytes + record.size);
    } else {
        px.resize(static_cast<std::size_t>(w) * h * BytesPerPixel(record.kind));
        lzo_uint length = px.size();
        // The packed length is two bytes, low one first, and the LZO stream follows at byte 6.
        const unsigned packed = bytes[4] | bytes[5] << 8;
        // length goes in as the room in px and comes back as the bytes written, so a stream that
        // expands to too little is refused as well as a damaged one.
        if (lzo1x_decompress_safe(bytes + 6, packed, px.data(), &length, nullptr) != LZO_E_OK || length != px.size()) {
            Label(sheet, "does not expand");
            return;
        }
    }
    const std::size_t n = static_cast<std::size_t>(w) * h;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            const QColor back = Checker(x * scale, y * scale);
            QColor c;
            switch (record.kind) {
                case GeneratedAssetKind::kAlpha: c = Over(kInk, px[i], back); break;
                case GeneratedAssetKind::kRgb565: {
                    const unsigned v = px[2 * i] | px[2 * i + 1] << 8;
                    c = v == 0xFFFF ? back : From565(v);  // the key colour shows the checker
                    break;
                }
                case GeneratedAssetKind::kRgb565Alpha:
                    // The alpha plane follows all the colours: with 100 pixels, bytes 0 to 199 are
                    // colour and alpha starts at 200.
                    c = Over(From565(px[2 * i] | px[2 * i + 1] << 8), px[2 * n + i], back);
                    break;
                case GeneratedAssetKind::kArgb: {
                    const std::uint8_t* p = &px[4 * i];
                    // Stored blue, green, red, alpha.
                    c = Over(QColor(p[2], p[1], p[0]), p[3], back);
                    break;
                }
                default:
                    c = BitAt(px.data(), w / 8, false, x, y) ? kInk : back;
                    break;
            }
            for (int j = 0; j < scale; ++j)
                for (int k = 0; k < scale; ++k) sheet.Dot(at.x() + x * scale + k, at.y() + y * scale + j, c);
        }
    }
}

}  // namespace

// Fonts come first, then the GBK glyphs, the pictures and the library samples, each pass adding to
// the same sheet. Returns 2 for a wrong argument count and 1 when LZO or the PNG fails; a record
// that does not expand is only labelled as such.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lcdgen_sheet <png file>\n");
        return 2;
    }
    if (lzo_init() != LZO_E_OK) return 1;
    Sheet sheet;
    for (std::size_t i = 0; i < kGeneratedAssetCount; ++i) {
        const GeneratedAsset& asset = kGeneratedAssets[i];
        if (asset.kind == GeneratedAssetKind::kFont) DrawFont(sheet, asset);
    }
    DrawGbk(sheet);
    for (std::size_t i = 0; i < kGeneratedAssetCount; ++i) {
        const GeneratedAsset& asset = kGeneratedAssets[i];
        // kMono needs its own test because BytesPerPixel gives 0 for it.
        if (BytesPerPixel(asset.kind) > 0 || asset.kind == GeneratedAssetKind::kMono) DrawRecord(sheet, asset);
    }
    sheet.NewLine();
    for (const LibrarySample& sample : DrawLibrarySamples()) {
        sheet.NewLine();
        Label(sheet, sample.name);
        sheet.NewLine();
        const QPoint at = sheet.Place(sample.pixels.width(), sample.pixels.height());
        for (int y = 0; y < sample.pixels.height(); ++y)
            for (int x = 0; x < sample.pixels.width(); ++x) {
                const platform::COLORREF c = sample.pixels.getPixel(x, y);
                // A COLORREF keeps red in its lowest byte.
                sheet.Dot(at.x() + x, at.y() + y, QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)));
            }
    }
    if (!sheet.Finish().save(argv[1], "PNG")) {
        std::fprintf(stderr, "lcdgen_sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
