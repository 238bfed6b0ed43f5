/*
 * Holds what a food popup displays and turns the body text into restricted markup before the
 * layout sees it. The setters fill it piece by piece, each announcing the group of properties it
 * touches. The two click handlers act on the PDF file and phone number stored earlier.
 */
#include "views/food/FoodPopupContent.h"

#include "components/HtmlDialect.h"
#include "components/HtmlTags.h"
#include "managers/food/FoodManager.h"
#include "platform/LocalizedStrings.h"
#include "platform/Properties.h"
#include "platform/Text.h"
#include "utils/PhoneUtils.h"

#include <QRegularExpression>

namespace {

QString escaped(QString text)
{
    // An entity stays one; a bare ampersand or angle bracket becomes text.
    static const QRegularExpression bareAmpersand("&(?!#?\\w+;)");
    // "a & b < c &amp; d" becomes "a &amp; b &lt; c &amp; d": the last ampersand already starts an
    // entity and is not escaped twice.
    return text.replace(bareAmpersand, "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

} // namespace

QString FoodPopupContent::toStyledText(const QString &body)
{
    static const QStringList kept{"b", "strong", "i", "em", "u", "br", "p", "ul", "ol", "li"};
    QString result;
    // A kept tag is rebuilt from its name alone, which is what drops its attributes: `<b
    // class="x">` becomes `<b>`. A tag outside the list adds nothing to the result.
    HtmlTags::read(
        body, [&result](QStringView text) { result += escaped(text.toString()); },
        [&result](const HtmlTags::Tag &tag) {
            if (kept.contains(tag.name))
                result += (tag.isEnd ? "</" : "<") + tag.name + '>';
        });
    // Closes what the content left open and keeps nesting shallow: the text comes from the park's database.
    return HtmlDialect::clean(result.replace('\n', "<br>"));
}

void FoodPopupContent::setTitle2(const QString &title)
{
    setAndNotify(this, _title2, title, &FoodPopupContent::title2Changed);
}

void FoodPopupContent::setContent(const QString &body)
{
    _styledContent = toStyledText(body);
    emit contentChanged();
}

void FoodPopupContent::setHeaderImages(const QStringList &addresses)
{
    _headerImages = addresses;
    emit contentChanged();
}

void FoodPopupContent::showIcon(const QUrl &icon, const QString &menuPdfFile)
{
    _icon = icon;
    _iconContainerVisible = true;
    _menuPdfFile = menuPdfFile;
    // Sent once all three fields are set, because the icon, its row and the menu button share this
    // signal.
    emit iconChanged();
}

void FoodPopupContent::setNoteContent(const QString &note)
{
    _noteContent = note;
    emit contentChanged();
}

void FoodPopupContent::setPhonenumber(const QString &number)
{
    // An earlier number stays, and no signal is sent.
    if (number.isEmpty())
        return;
    _phoneNumber = number;
    emit contentChanged();
}

QString FoodPopupContent::phoneText() const
{
    return Text::fill(localized("FOOD_RESERVATION_BUTTON_TEXT"), {{"[PHONENUMBER]", _phoneNumber}});
}

bool FoodPopupContent::canCall()
{
    return PhoneUtils::isCallSupported();
}

void FoodPopupContent::menuButtonClicked() const
{
    // The same string decides `hasMenuButton`, so the button shows only when there is a file to
    // open.
    FoodManager::getInstance().displayPDFUsingNativeViewer(_menuPdfFile);
}

void FoodPopupContent::callButtonClicked() const
{
    PhoneUtils::call(_phoneNumber);
}
