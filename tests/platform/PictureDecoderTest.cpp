#include "platform/PictureDecoder.h"

#include "support/AppTest.h"

#include <QBuffer>
#include <QImageWriter>

namespace {

class PictureDecoderTest : public AppTest {
protected:
    void SetUp() override { start(); }

    QImage decoded(const QByteArray &bytes, QSize box)
    {
        std::optional<QImage> image;
        PictureDecoder::getInstance().decode(
            bytes, {.box = box}, &device().stage(),
            [&image](const DecodedPicture &picture) { image = picture.image; });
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
            const QRgb colour = x < image.width() / 2 + 5 ? left : right;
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
        ASSERT_EQ(image.size(), QSize(400, 200));
        const auto near = [](QRgb shown, QRgb wanted) {
            return std::abs(qRed(shown) - qRed(wanted)) <= 8 && std::abs(qGreen(shown) - qGreen(wanted)) <= 8
                   && std::abs(qBlue(shown) - qBlue(wanted)) <= 8
                   && std::abs(qAlpha(shown) - qAlpha(wanted)) <= 8;
        };
        EXPECT_TRUE(near(qUnpremultiply(image.pixel(100, 100)), green))
            << std::hex << qUnpremultiply(image.pixel(100, 100));
        EXPECT_TRUE(near(qUnpremultiply(image.pixel(300, 100)), test.right))
            << std::hex << qUnpremultiply(image.pixel(300, 100));
        if (test.edge) {
            EXPECT_TRUE(near(qUnpremultiply(image.pixel(200, 100)), *test.edge))
                << "the colour of a clear pixel does not bleed in: " << std::hex
                << qUnpremultiply(image.pixel(200, 100));
        }
    }
}

} // namespace
