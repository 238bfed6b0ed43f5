#pragma once

#include "simulator/SystemOverlay.h"

/// A dialog of the simulated system that asks the guest to go on or not. Back counts as not.
class SystemQuestion : public SystemOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(SystemQuestionBase)
    Q_PROPERTY(QString message MEMBER _message NOTIFY textsChanged)
    Q_PROPERTY(QString acceptText MEMBER _acceptText NOTIFY textsChanged)
public:
    using SystemOverlay::SystemOverlay;

    Q_INVOKABLE void answer(bool accepted);
    void goBack() override { answer(false); }

signals:
    void answered(bool accepted);
    void textsChanged();

private:
    QString _message;
    QString _acceptText;
};
