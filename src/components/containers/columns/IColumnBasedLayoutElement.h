#pragma once

#include <QtGlobal>

/// What a column can tell its container and hear from it. An item without this is a flexible column.
class IColumnBasedLayoutElement {
public:
    virtual ~IColumnBasedLayoutElement() = default;

    /// In pixels; 0 or less leaves the width to the container.
    virtual qreal fixedColumnSize() const = 0;
    /// Whether the column is in view or one page away from it.
    virtual void setNearView(bool nearView) = 0;
};
