/*
 * Encodes RGBA rows as a PNG with libpng and collects the output in a byte array. Interlacing is
 * done here, by picking the pixels of each Adam7 pass out of whole rows. The row function is
 * therefore asked for some rows several times, and must be able to give them again in later
 * passes.
 */
#include "demoserver/PngWriter.h"

#include <png.h>
#include <vector>

namespace demo {

namespace {

// The pointer is the byte array given to png_set_write_fn, which must live until writing ends.
void append(png_structp png, png_bytep data, size_t length)
{
    static_cast<QByteArray *>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char *>(data), qsizetype(length));
}

} // namespace

QByteArray pngFromRows(QSize size, bool interlaced, const std::function<const uchar *(int y)> &row)
{
    QByteArray bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, append, nullptr);
    const auto width = png_uint_32(size.width());
    const auto height = png_uint_32(size.height());
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    // Each pass's rows are written as they stand in the file, their pixels taken from the whole rows.
    std::vector<uchar> passRow(std::size_t(width) * 4);
    for (int pass = 0; pass < (interlaced ? PNG_INTERLACE_ADAM7_PASSES : 1); ++pass) {
        // In a picture 16 pixels wide, pass 0 has 2 columns, taken from columns 0 and 8. Pass 1
        // starts at column 4, so it is empty for a width of 4 or less.
        const png_uint_32 columns = interlaced ? PNG_PASS_COLS(width, pass) : width;
        const png_uint_32 rows = interlaced ? PNG_PASS_ROWS(height, pass) : height;
        // libpng skips an empty pass.
        if (columns == 0)
            continue;
        for (png_uint_32 y = 0; y < rows; ++y) {
            const uchar *whole = row(int(interlaced ? PNG_ROW_FROM_PASS_ROW(y, pass) : y));
            for (png_uint_32 x = 0; x < columns; ++x) {
                const png_uint_32 source = interlaced ? PNG_COL_FROM_PASS_COL(x, pass) : x;
                std::copy_n(whole + std::size_t(source) * 4, 4, &passRow[std::size_t(x) * 4]);
            }
            // Interlace handling was not switched on in libpng, so it expects rows already reduced
            // to the pass.
            png_write_row(png, passRow.data());
        }
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

} // namespace demo
