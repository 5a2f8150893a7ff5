/*
 * Turns a BMP file into a BMP_IMAGE. ReadBmpImage loads the whole file into memory under a size
 * limit, prints the headers, then hands the same bytes to ParseBmpImage. The parser works only on
 * the span it is given, so it never touches the disk or the console, and it checks sizes and
 * offsets before it copies a row.
 */
#include <cstdio>
#include <cstring>
#include <memory>

#include "gfx/internal/bmp_format.h"
#include "gfx/bmp_image.h"

using namespace bmp_format;

namespace {

constexpr const char* kSeparator = "=========================================== \n";

// unique_ptr does not call its deleter for a null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// The whole file, or nothing when it cannot be read or exceeds kMaxFileSize.
std::optional<std::vector<std::uint8_t>> readBoundedFile(std::FILE* f) {
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[64 * 1024];
    for (;;) {
        const std::size_t n = std::fread(chunk, 1, sizeof chunk, f);
        // The limit is tested before the chunk is appended, so the vector never holds more than
        // kMaxFileSize bytes.
        if (bytes.size() + n > kMaxFileSize) return std::nullopt;
        bytes.insert(bytes.end(), chunk, chunk + n);
        // A short read means end of file or an error; the ferror test after the loop tells them
        // apart.
        if (n < sizeof chunk) break;
    }
    if (std::ferror(f)) return std::nullopt;
    return bytes;
}

// Each header is decoded separately, so a file too short for the second still shows the first.
void printHeaders(std::span<const std::uint8_t> file) {
    const auto fh = DecodeFileHeader(file);
    if (!fh) return;
    std::printf("%s", kSeparator);
    std::printf("BMP文件头信息：\n");
    std::printf("文件类型：%x \n", fh->type);
    std::printf("文件大小：%u \n", fh->fileSize);
    std::printf("保留字：%d \n", fh->reserved1);
    std::printf("保留字：%d \n", fh->reserved2);
    std::printf("位图数据偏移字节数：%u \n", fh->dataOffset);
    std::printf("%s", kSeparator);

    const auto ih = DecodeInfoHeader(file);
    if (!ih) return;
    std::printf("BMP文件信息头\\n");
    std::printf("结构体长度：%u \n", ih->size);
    std::printf("位图宽度：%d \n", ih->width);
    std::printf("位图高度：%d \n", ih->height);
    std::printf("位图平面数：%d \n", ih->planes);
    std::printf("颜色位数：%d \n", ih->bitCount);
    std::printf("压缩方式：%u \n", ih->compression);
    std::printf("位图数据大小：%u \n", ih->imageSize);
    std::printf("X方向分辨率：%d \n", ih->xPelsPerMeter);
    std::printf("Y方向分辨率：%d \n", ih->yPelsPerMeter);
    std::printf("使用的颜色数：%u \n", ih->coloursUsed);
    std::printf("重要颜色数：%u \n", ih->coloursImportant);
    std::printf("%s", kSeparator);
    if (ih->bitCount == 8) std::printf("该位图为灰度图像\n");
    if (ih->bitCount == 24) std::printf("该位图为彩色图像\n");
}

}  // namespace

std::unique_ptr<BMP_IMAGE> ParseBmpImage(std::span<const std::uint8_t> file) {
    const auto fh = DecodeFileHeader(file);
    const auto ih = DecodeInfoHeader(file);
    if (!fh || !ih || fh->type != kSignature || ih->size != kInfoHeaderSize) return nullptr;
    if ((ih->bitCount != 8 && ih->bitCount != 24) || ih->compression != 0) return nullptr;
    // Top-down files (negative height) are refused with the other out-of-range sizes.
    if (ih->width < 1 || ih->width > kBmpMaxDimension || ih->height < 1 ||
        ih->height > kBmpMaxDimension)
        return nullptr;

    auto image = std::make_unique<BMP_IMAGE>();
    image->width = ih->width;
    image->height = ih->height;
    // Gives 1 for 8 bits and 3 for 24. Grey pixels are the file's palette indexes as stored; the
    // palette itself is not read.
    image->channels = ih->bitCount / 8;
    const std::size_t rowBytes =
        static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->channels);
    // BMP rows are padded to a multiple of 4 bytes: 3 colour pixels are 9 bytes of data in a
    // stride of 12.
    const std::size_t stride = RowStride(image->width, image->channels);
    // The height check above makes this at least 1, so rows - 1 below cannot wrap.
    const std::size_t rows = static_cast<std::size_t>(image->height);
    // The last row's padding may be missing; its pixels may not.
    if (fh->dataOffset < kHeadersSize || fh->dataOffset > file.size() ||
        file.size() - fh->dataOffset < stride * (rows - 1) + rowBytes)
        return nullptr;

    image->pixels.resize(rowBytes * rows);
    // With 3 rows, r = 0 fills image row 2 and r = 2 fills row 0. Only rowBytes are copied, which
    // drops the padding.
    for (std::size_t r = 0; r < rows; ++r)  // the file's first row is the bottom one
        std::memcpy(&image->pixels[(rows - 1 - r) * rowBytes],
                    file.data() + fh->dataOffset + r * stride, rowBytes);
    return image;
}

std::unique_ptr<BMP_IMAGE> ReadBmpImage(const char* path) {
    const std::unique_ptr<std::FILE, FileCloser> f(path ? std::fopen(path, "rb") : nullptr);
    if (!f) {
        std::printf("Cann't open the file!\n");
        return nullptr;
    }
    const auto bytes = readBoundedFile(f.get());
    if (!bytes) return nullptr;
    // Printing comes before parsing, so the headers of a file that is then refused are shown too.
    printHeaders(*bytes);
    return ParseBmpImage(*bytes);
}
