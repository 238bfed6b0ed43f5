#include "platform/PngRows.h"

#include <array>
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

/// The pixels of a pass along one side of the source: `count` of them, every `step`th from `start` on.
struct Axis {
    int start = 0;
    int step = 1;
    int count = 0;
};

/// A plain file has one pass of every pixel; an interlaced one has seven, each a grid over the whole source.
struct Pass {
    Axis columns;
    Axis rows;
};

Pass adam7(int pass, int width, int height)
{
    return {{PNG_PASS_START_COL(pass), 1 << PNG_PASS_COL_SHIFT(pass),
             int(PNG_PASS_COLS(png_uint_32(width), pass))},
            {PNG_PASS_START_ROW(pass), 1 << PNG_PASS_ROW_SHIFT(pass),
             int(PNG_PASS_ROWS(png_uint_32(height), pass))}};
}

/// Where the pixels of one pass fall along one side of the picture: the pixel of the picture that each
/// lands on, and how many land on each.
struct Spread {
    Spread(const Axis &axis, int sourceLength, int length)
        : target(std::size_t(axis.count)), counts(std::size_t(length))
    {
        for (int index = 0; index < axis.count; ++index) {
            const qint64 source = axis.start + qint64(index) * axis.step;
            target[std::size_t(index)] = std::size_t(source * length / sourceLength);
            ++counts[target[std::size_t(index)]];
        }
    }

    std::vector<std::size_t> target;
    std::vector<quint64> counts;
};

/// Makes each pixel of the picture the average of the source pixels that fall on it, premultiplied by
/// their alpha. A line of the picture holds the average of the passes so far, and each pass's rows are
/// averaged into it, so that nothing larger than the picture is ever held.
class Shrink {
public:
    Shrink(QSize source, QImage &image)
        : _source(source), _image(image), _sums(std::size_t(image.width()) * 4)
    {
        _image.fill(0);
    }

    void beginPass(const Pass &pass)
    {
        _columns.emplace_back(pass.columns, _source.width(), _image.width());
        _rows.emplace_back(pass.rows, _source.height(), _image.height());
        _row = 0;
    }

    /// The next row of the pass, in RGBA.
    void add(const png_byte *row)
    {
        const std::size_t *target = _columns.back().target.data();
        quint64 *sums = _sums.data();
        // Weighed by their alpha, so that the colour of a clear pixel does not bleed into its neighbours.
        for (std::size_t x = 0, count = _columns.back().target.size(); x < count; ++x) {
            quint64 *sum = sums + target[x] * 4;
            const png_byte *pixel = row + x * 4;
            for (int channel = 0; channel < 3; ++channel)
                sum[channel] += quint64(pixel[channel]) * pixel[3];
            sum[3] += pixel[3];
        }
        const std::vector<std::size_t> &lines = _rows.back().target;
        const std::size_t line = lines[_row++];
        // The last row of the pass that falls on a line of the picture ends the pass's part of it.
        if (_row == lines.size() || lines[_row] != line)
            merge(line);
    }

private:
    void merge(std::size_t line)
    {
        // What each earlier pass left on each pixel of the line is its columns there times its rows here.
        std::array<std::pair<const quint64 *, quint64>, PNG_INTERLACE_ADAM7_PASSES> earlierPasses;
        std::size_t earlierCount = 0;
        for (std::size_t pass = 0; pass + 1 < _columns.size(); ++pass) {
            if (const quint64 rows = _rows[pass].counts[line])
                earlierPasses[earlierCount++] = {_columns[pass].counts.data(), rows};
        }
        const quint64 *columns = _columns.back().counts.data();
        const quint64 rows = _rows.back().counts[line];
        const quint64 *sums = _sums.data();
        uchar *pixels = _image.scanLine(int(line));
        for (std::size_t x = 0, width = _columns.back().counts.size(); x < width; ++x) {
            const quint64 count = columns[x] * rows;
            if (count == 0)
                continue;
            quint64 earlier = 0;
            for (std::size_t pass = 0; pass < earlierCount; ++pass)
                earlier += earlierPasses[pass].first[x] * earlierPasses[pass].second;
            const quint64 total = earlier + count;
            const quint64 *sum = sums + x * 4;
            uchar *pixel = pixels + x * 4;
            for (std::size_t channel = 0; channel < 3; ++channel)
                pixel[channel] = rounded(pixel[channel] * earlier * 255 + sum[channel], total * 255);
            pixel[3] = rounded(pixel[3] * earlier + sum[3], total);
        }
        std::fill(_sums.begin(), _sums.end(), 0);
    }

    static uchar rounded(quint64 sum, quint64 count) { return uchar((sum + count / 2) / count); }

    QSize _source;
    QImage &_image;
    /// The pass's sums for the line of the picture that its rows fall on.
    std::vector<quint64> _sums;
    /// Of each pass so far.
    std::vector<Spread> _columns;
    std::vector<Spread> _rows;
    /// The pass's next row.
    std::size_t _row = 0;
};

} // namespace

QImage readPngRows(QIODevice &file, QSize size)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failed, ignored);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return {};
    }
    // Made before the jump point, so that a jump back skips no destructor.
    QImage image;
    std::optional<Shrink> shrink;
    std::vector<png_byte> row;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return {};
    }
    png_set_read_fn(png, &file, readBytes);
    png_read_info(png, info);
    const int width = int(png_get_image_width(png, info));
    const int height = int(png_get_image_height(png, info));
    const bool alpha = (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0
                       || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    // Without libpng's own interlace handling, which would need the whole picture, each pass's rows come
    // as they are in the file.
    png_read_update_info(png, info);

    image = QImage(size, alpha ? QImage::Format_RGBA8888_Premultiplied : QImage::Format_RGBX8888);
    shrink.emplace(QSize(width, height), image);
    row.resize(std::size_t(width) * 4);
    const bool interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    for (int index = 0; index < (interlaced ? PNG_INTERLACE_ADAM7_PASSES : 1); ++index) {
        const Pass pass =
            interlaced ? adam7(index, width, height) : Pass{{.count = width}, {.count = height}};
        // libpng skips an empty pass, which a picture of a few pixels has.
        if (pass.columns.count == 0 || pass.rows.count == 0)
            continue;
        shrink->beginPass(pass);
        for (int y = 0; y < pass.rows.count; ++y) {
            png_read_row(png, row.data(), nullptr);
            shrink->add(row.data());
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}
