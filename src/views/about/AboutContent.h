/*
 * Takes the localised about text and puts the app's version in place of its [APP_VERSION] mark,
 * for the layout to read.
 */
#pragma once

#include "core/QM.h"
#include "platform/LocalizedStrings.h"

/// The about text with the app's version.
class AboutContent : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(AboutContentBase)
    Q_PROPERTY(QString aboutText READ aboutText CONSTANT)
public:
    using QQuickItem::QQuickItem;

    static QString aboutText()
    {
        return Text::fill(localized("ABOUT_CONTENT_TEXT"), {{"[APP_VERSION]", QM::getAppVersion()}});
    }
};
