/*
 * Picks a built-in slide picture at random and returns its name.
 */
#pragma once

#include <QObject>
#include <QRandomGenerator>
#include <QtQml/qqmlregistration.h>

#include <array>

/// The built-in slide pictures.
class SlideShow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // The draw is a position in this list, so gaps such as 5 and 6 never come up.
    static constexpr std::array Numbers{3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};

    Q_INVOKABLE static QString randomSlide()
    {
        const int position = QRandomGenerator::global()->bounded(static_cast<int>(Numbers.size()));
        return "slides/slideShowImage" + QString::number(Numbers.at(position));
    }
};
