/*
 * Answers a step back by popping the navigator's current view, and always reports the step as
 * taken.
 */
#pragma once

#include "ui/IViewCanGoBack.h"
#include "ui/ViewNavigator.h"

/// The about text on phones.
class AboutContentView : public View, public IViewCanGoBack {
    Q_OBJECT
    QML_NAMED_ELEMENT(AboutContentViewBase)
public:
    using View::View;

    Q_INVOKABLE bool goBackWhenPossible() override
    {
        navigator().popView();
        return true;
    }
};
