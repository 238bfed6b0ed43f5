#pragma once

#include <QQuickItem>
#include <QStringList>

#include <algorithm>

/// Steps through a list of choices, one at a time and never past either end. Only the guest's steps
/// announce themselves, so that a value set from outside is not taken for a choice.
class ReservationSpinner : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ReservationSpinnerBase)
    /// The text of each choice.
    Q_PROPERTY(QStringList texts MEMBER _texts WRITE setTexts NOTIFY textsChanged)
    Q_PROPERTY(int value MEMBER _value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(int last READ last NOTIFY textsChanged)
public:
    explicit ReservationSpinner(QQuickItem *parent = nullptr);

    void setTexts(const QStringList &texts);
    void setValue(int value);
    int last() const { return std::max(0, int(_texts.size()) - 1); }

    /// Moves by that many choices, as far as the list goes.
    Q_INVOKABLE void step(int by);
    /// A tap on a button also takes the focus, so that the keys go on from there.
    Q_INVOKABLE void stepFromTap(int by);

signals:
    void textsChanged();
    void valueChanged();
    void valueModified();

private:
    QStringList _texts;
    int _value = 0;
};
