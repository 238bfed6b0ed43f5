#pragma once

#include "components/containers/columns/ColumnLayout.h"
#include "components/containers/supportClasses/OrientedItem.h"
#include "components/paging/PagedStrip.h"

#include <QPointer>

/// A row of columns that the guest pages through sideways. The column that leads the page stays in view
/// when the container changes size. Pages count from 1.
class ColumnBasedLayoutContainer : public OrientedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ColumnBasedLayoutContainerBase)
    Q_PROPERTY(PagedStrip *scrollContainer READ scrollContainer WRITE setScrollContainer)
    Q_PROPERTY(qreal columnSpacing MEMBER _columnSpacing NOTIFY settingsChanged)
    Q_PROPERTY(int columnsOnPage READ columnsOnPage WRITE setColumnsOnPage NOTIFY settingsChanged)
    Q_PROPERTY(int columnsOnPageLandscape MEMBER _columnsLandscape WRITE setColumnsOnPageLandscape NOTIFY
                   settingsChanged)
    Q_PROPERTY(int columnsOnPagePortrait MEMBER _columnsPortrait WRITE setColumnsOnPagePortrait NOTIFY
                   settingsChanged)
    Q_PROPERTY(qreal minColumnSize READ minColumnSize WRITE setMinColumnSize NOTIFY settingsChanged)
    Q_PROPERTY(qreal minColumnSizeLandscape MEMBER _minSizeLandscape NOTIFY settingsChanged)
    Q_PROPERTY(qreal minColumnSizePortait MEMBER _minSizePortrait NOTIFY settingsChanged)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(int numPages READ numPages NOTIFY numColumnsChanged)
public:
    static constexpr std::chrono::milliseconds SCROLL_ANIMATION_DURATION{250};

    explicit ColumnBasedLayoutContainer(QQuickItem *parent = nullptr);

    /// The container sizes and places the item, which may be an `IColumnBasedLayoutElement`, and owns it
    /// unless it has an owner already.
    Q_INVOKABLE void addColumn(QQuickItem *column);
    /// Throws `std::invalid_argument` for an item that is no column of this container.
    void removeColumn(QQuickItem *column);
    /// Throws `std::out_of_range`.
    QQuickItem *getColumn(int index) const;
    int numColumns() const { return static_cast<int>(_columns.size()); }

    int currentPage() const { return _currentPage; }
    int numPages() const { return _layout.numPages(); }
    Q_INVOKABLE void setCurrentPage(int page, bool animate = true);

    PagedStrip *scrollContainer() const { return _strip; }

    /// These two read the setting of the present orientation and write that of both.
    int columnsOnPage() const { return isPortrait() ? _columnsPortrait : _columnsLandscape; }
    void setColumnsOnPage(int count);
    qreal minColumnSize() const { return isPortrait() ? _minSizePortrait : _minSizeLandscape; }
    void setMinColumnSize(qreal size);

    void setColumnsOnPageLandscape(int count);
    void setColumnsOnPagePortrait(int count);

signals:
    /// `setCurrentPage` has started a page change.
    void activeColumnChanged();
    /// The columns have been laid out.
    void numColumnsChanged();
    void columnAdded();
    void columnRemoved();
    void currentPageChanged();
    void settingsChanged();

protected:
    void updatePolish() override;

private:
    void setScrollContainer(PagedStrip *strip);
    void rememberLeadingColumn();
    void followPosition();
    /// The columns in view, and their neighbours too, are built; at rest the others are let go.
    void markNearView(bool neighboursToo);

    PagedStrip *_strip = nullptr;
    QList<QPointer<QQuickItem>> _columns;
    QPointer<QQuickItem> _leadingColumn;
    ColumnLayout _layout;
    /// Until the next commit the layout does not describe the columns.
    bool _columnsChanged = false;
    bool _neighboursPending = false;
    int _currentPage = 0;
    qreal _columnSpacing = 1;
    int _columnsLandscape = 1;
    int _columnsPortrait = 1;
    qreal _minSizeLandscape = -1;
    qreal _minSizePortrait = -1;
};
