/*
 * Lets the back action close the introduction, but only while enableBackAction is set through its
 * property; otherwise nothing closes and the caller gets false.
 */
#pragma once

#include "managers/FirstRunManager.h"
#include "ui/IViewCanGoBack.h"
#include "ui/View.h"

/// The introduction on phones.
class FirstRunContentView : public View, public IViewCanGoBack {
    Q_OBJECT
    QML_NAMED_ELEMENT(FirstRunContentViewBase)
    Q_PROPERTY(bool enableBackAction MEMBER _enableBackAction)
public:
    using View::View;

    bool goBackWhenPossible() override
    {
        if (_enableBackAction)
            FirstRunManager::getInstance().closeFirstRunWindow();
        return _enableBackAction;
    }

private:
    bool _enableBackAction = false;
};
