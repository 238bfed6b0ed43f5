/*
 * Each member gives the address of one news picture, which Pictures::image() builds for the
 * device's current density.
 */
#pragma once

#include "utils/graphics/Pictures.h"

/// The pictures of the news cards.
class NewsItemRendererItemGraphics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    QM_PICTURE(pushIcon, "news/NewsTypeIconPush")
    QM_PICTURE(twitterIcon, "news/NewsTypeIconTwitter")
    QM_PICTURE(parkIcon, "news/NewsTypeIconPark")
    QM_PICTURE(buttonIcon, "news/ButtonIcon")
};
