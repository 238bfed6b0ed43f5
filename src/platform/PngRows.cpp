#include "platform/PngRows.h"

#include <csetjmp>
#include <png.h>
#include <vector>

namespace {

void readBytes(png_structp png, png_bytep data, size_t length)
{
    auto *file = static_cast<QIODevice *>(png_get_io_ptr(png));
    if (file->read(reinterpret_cast<char *>(data), qint64(length)) != qint64(length))
        png_error(png, "the file ends early");
}

void failed(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void ignored(png_structp, png_const_charp) {}

/// Sums the pixels of the source rows that fall on one row of the picture.
class RowAverage {
public:
    RowAverage(int sourceWidth, int width)
        : _sums(std::size_t(width) * 4), _columns(std::size_t(sourceWidth)), _counts(std::size_t(width))
    {
        for (int x = 0; x < sourceWidth; ++x) {
            _columns[std::size_t(x)] = std::size_t(qint64(x) * width / sourceWidth);
            ++_counts[_columns[std::size_t(x)]];
        }
    }

    void add(const png_byte *row)
    {
        // Weighed by their alpha, so that the colour of a clear pixel does not bleed into its neighbours.
        for (std::size_t x = 0; x < _columns.size(); ++x) {
            quint64 *sum = &_sums[_columns[x] * 4];
            const png_byte *pixel = row + x * 4;
            for (int channel = 0; channel < 3; ++channel)
                sum[channel] += quint64(pixel[channel]) * pixel[3];
            sum[3] += pixel[3];
        }
        ++_rows;
    }

    /// Writes the averages, premultiplied by their alpha, and starts again.
    void take(uchar *line)
    {
        for (std::size_t x = 0; x < _counts.size(); ++x) {
            const quint64 count = std::max<quint64>(1, _counts[x] * quint64(_rows));
            for (std::size_t channel = 0; channel < 3; ++channel)
                line[x * 4 + channel] = uchar(_sums[x * 4 + channel] / (count * 255));
            line[x * 4 + 3] = uchar(_sums[x * 4 + 3] / count);
        }
        std::fill(_sums.begin(), _sums.end(), 0);
        _rows = 0;
    }

private:
    std::vector<quint64> _sums;
    /// The column of the picture that each source column falls on, and how many fall on each.
    std::vector<std::size_t> _columns;
    std::vector<quint64> _counts;
    int _rows = 0;
};

} // namespace

std::optional<QImage> readPngRows(QIODevice &file, QSize size)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failed, ignored);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return QImage();
    }
    // Made before the jump point, so that a jump back skips no destructor.
    std::optional<QImage> image = QImage();
    std::optional<RowAverage> average;
    std::vector<png_byte> row;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return QImage();
    }
    png_set_read_fn(png, &file, readBytes);
    png_read_info(png, info);
    const int width = int(png_get_image_width(png, info));
    const int height = int(png_get_image_height(png, info));
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) {
        image.reset();
    } else {
        const bool alpha = (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0
                           || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
        png_read_update_info(png, info);

        image = QImage(size, alpha ? QImage::Format_RGBA8888_Premultiplied : QImage::Format_RGBX8888);
        average.emplace(width, size.width());
        row.resize(std::size_t(width) * 4);
        int line = 0;
        for (int y = 0; y < height; ++y) {
            png_read_row(png, row.data(), nullptr);
            average->add(row.data());
            // The last source row that falls on a line of the picture ends it.
            if (qint64(y + 1) * size.height() / height > line)
                average->take(image->scanLine(line++));
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}
