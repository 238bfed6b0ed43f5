/*
 * Decodes generated pictures into a smaller box and compares size, colour and alpha with what was
 * drawn. Two-coloured halves show whether areas stay in place, and speckled pictures compare
 * interlaced PNG files with plain ones. Every test goes through decoded, which waits for the
 * decoder's callback and returns its image, null for a refused picture.
 */
#include "platform/PictureDecoder.h"

#include "support/AppTest.h"
#include "support/TestPictures.h"

#include <QBuffer>
#include <QImageWriter>

namespace {

class PictureDecoderTest : public AppTest {
protected:
    void SetUp() override { start(); }

    QImage decoded(const QByteArray &bytes, QSize box)
    {
        // The optional tells "not answered yet" from a null image, which is an answer too.
        std::optional<QImage> image;
        PictureDecoder::getInstance().decode(
            bytes, {.box = box}, &device().stage(),
            [&image](const DecodedPicture &picture) { image = picture.image; });
        // The callback writes to a local variable, so the function must not return before it has
        // run.
        waitUntil([&image] { return image.has_value(); });
        return *image;
    }
};

/// A picture whose left half is one colour and whose right half another; the line between them falls
/// across a pixel of the picture shrunk ten times.
QByteArray halves(QImage::Format format, const char *fileFormat, QRgb left, QRgb right)
{
    QImage image(4000, 2000, format);
    if (format == QImage::Format_Indexed8)
        image.setColorTable({left, right});
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Columns 0 to 2004 take the left colour. Shrunk ten times, column 200 is made of
            // columns 2000 to 2009, five from each side.
            const QRgb colour = x < image.width() / 2 + 5 ? left : right;
            // In a paletted image setPixel takes an index into the colour table, not a colour.
            if (format == QImage::Format_Indexed8)
                image.setPixel(x, y, colour == left ? 0 : 1);
            else
                image.setPixel(x, y, colour);
        }
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, fileFormat).write(image);
    return buffer.data();
}

TEST_F(PictureDecoderTest, ALargePictureShrinksToItsBoxWithItsColoursInPlace)
{
    const QRgb green = qRgb(0x7A, 0xB5, 0x1D);
    const QRgb dark = qRgb(0x00, 0x5D, 0x2F);
    struct Case {
        const char *what;
        QByteArray bytes;
        // Expected in the middle of the right half; 0 for the clear one, since unpremultiplying a
        // pixel without alpha gives 0.
        QRgb right;
        /// The pixel on the line, where only one side has colour.
        std::optional<QRgb> edge;
    };
    const Case cases[] = {
        {"paletted PNG", halves(QImage::Format_Indexed8, "PNG", green, dark), dark},
        {"true colour PNG", halves(QImage::Format_RGB32, "PNG", green, dark), dark},
        {"PNG with a clear half", halves(QImage::Format_ARGB32, "PNG", green, qRgba(255, 0, 0, 0)), 0,
         qRgba(0x7A, 0xB5, 0x1D, 127)},
        {"JPEG", halves(QImage::Format_RGB32, "JPG", green, dark), dark},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        const QImage image = decoded(test.bytes, {400, 400});
        // 4000 by 2000 in a box of 400 by 400 is limited by its width and keeps its proportions. A
        // wrong size ends the test before pixels are read at fixed places.
        ASSERT_EQ(image.size(), QSize(400, 200));
        // Eight steps in each channel leave room for JPEG loss and rounding.
        const auto near = [](QRgb shown, QRgb wanted) {
            return std::abs(qRed(shown) - qRed(wanted)) <= 8 && std::abs(qGreen(shown) - qGreen(wanted)) <= 8
                   && std::abs(qBlue(shown) - qBlue(wanted)) <= 8
                   && std::abs(qAlpha(shown) - qAlpha(wanted)) <= 8;
        };
        EXPECT_TRUE(near(qUnpremultiply(image.pixel(100, 100)), green))
            << std::hex << qUnpremultiply(image.pixel(100, 100));
        EXPECT_TRUE(near(qUnpremultiply(image.pixel(300, 100)), test.right))
            << std::hex << qUnpremultiply(image.pixel(300, 100));
        // Half of the pixel is clear, hence alpha 127. The clear side is red, so an average that
        // ignored alpha would give a red of about 188 instead of 122.
        if (test.edge) {
            EXPECT_TRUE(near(qUnpremultiply(image.pixel(200, 100)), *test.edge))
                << "the colour of a clear pixel does not bleed in: " << std::hex
                << qUnpremultiply(image.pixel(200, 100));
        }
    }
}

/// Many colours and alphas, some clear, that differ from each neighbour, so that no pass of an interlaced
/// file looks like another.
QImage speckled(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // The unsigned product wraps, which is well defined, so each run draws the same
            // picture. Where the hash is a multiple of seven the pixel is fully clear; elsewhere
            // the hash itself serves as alpha and colour.
            const quint32 hash = (quint32(x) * 73856093u ^ quint32(y) * 19349663u) * 2654435761u;
            image.setPixel(x, y, hash % 7 == 0 ? 0 : hash);
        }
    }
    return image;
}

// Qt's own writer with its default settings gives the yardstick for the interlaced file.
QByteArray plainPng(const QImage &image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "PNG").write(image);
    return buffer.data();
}

TEST_F(PictureDecoderTest, AnInterlacedPngShrinksToWhatThePlainOneDoes)
{
    struct Case {
        QSize source;
        QSize box;
    };
    // PNG's second, fourth and sixth passes begin at columns 4, 2 and 1, so a picture one pixel
    // wide has nothing in them.
    const Case cases[] = {
        {{301, 203}, {200, 200}}, // shrunk by less than two, so that a line takes even and odd rows
        {{301, 203}, {100, 100}},
        {{301, 203}, {37, 37}},
        {{7, 5}, {3, 3}},
        // Three of the seven passes have no column.
        {{1, 9}, {4, 4}},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.source) + " in " + testing::PrintToString(test.box));
        const QImage source = speckled(test.source);
        const QImage plain = decoded(plainPng(source), test.box);
        const QImage interlaced = decoded(interlacedPng(source), test.box);
        // Two refused pictures would agree in size and format, and the loops would then compare
        // nothing.
        ASSERT_FALSE(plain.isNull());
        ASSERT_EQ(interlaced.size(), plain.size());
        ASSERT_EQ(interlaced.format(), plain.format());
        int differs = 0;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                const QRgb wanted = plain.pixel(x, y);
                const QRgb shown = interlaced.pixel(x, y);
                // Each pass rounds what the earlier ones left.
                const bool near = std::abs(qRed(shown) - qRed(wanted)) <= 2
                                  && std::abs(qGreen(shown) - qGreen(wanted)) <= 2
                                  && std::abs(qBlue(shown) - qBlue(wanted)) <= 2
                                  && std::abs(qAlpha(shown) - qAlpha(wanted)) <= 2;
                // Reports the first five differing pixels only; the counter rises just for pixels
                // that differ.
                if (!near && differs++ < 5)
                    ADD_FAILURE() << "at " << x << "," << y << ": " << std::hex << shown << " for " << wanted;
            }
        }
    }
}

TEST_F(PictureDecoderTest, AnInterlacedPngCutAnywhereIsRefused)
{
    const QByteArray whole = interlacedPng(speckled({301, 203}));
    // The whole file must decode, or the refusals below would prove nothing about the cuts.
    ASSERT_FALSE(decoded(whole, {100, 100}).isNull());
    // The end chunk, which holds nothing of the picture, aside.
    const qsizetype pictureEnd = whole.size() - 12;
    // Some cuts fall at or inside the first chunks: the signature ends at 8 and the header chunk
    // at 33. The last three fall in or just before the checksum that closes the final chunk of
    // picture data.
    QList<qsizetype> cuts{8, 16, 33, 40, 60, pictureEnd - 1, pictureEnd - 4, pictureEnd - 5};
    // The step cannot be zero, since the loop is entered only when pictureEnd is above 100.
    for (qsizetype cut = 100; cut < pictureEnd; cut += pictureEnd / 50)
        cuts << cut;
    for (const qsizetype cut : cuts) {
        SCOPED_TRACE(testing::Message() << cut << " of " << whole.size() << " bytes");
        EXPECT_TRUE(decoded(whole.first(cut), {100, 100}).isNull());
    }
}

} // namespace
