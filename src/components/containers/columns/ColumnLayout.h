#pragma once

#include <QList>

struct ColumnSettings {
    qreal pageWidth = 0;
    qreal spacing = 1;
    int columnsOnPage = 1;
    /// Above 0 it decides, instead of `columnsOnPage`, how many columns share a page.
    qreal minColumnSize = -1;
};

/// Where the columns of a row lie and how they divide into pages, which count from 1.
class ColumnLayout {
public:
    /// How far the view must move past the start of a page before the next one is current.
    static constexpr qreal SCROLL_START_DISTANCE = 100;

    struct Column {
        qreal x;
        qreal width;
    };

    ColumnLayout() = default;
    /// A size of 0 or less stands for a flexible column.
    ColumnLayout(const QList<qreal> &fixedSizes, const ColumnSettings &settings);

    const QList<Column> &columns() const { return _columns; }
    int numPages() const { return _numPages; }
    /// What a page change skips between two pages.
    qreal pageGap() const { return _pageGap; }
    /// As far as the pages reach.
    qreal scrollWidth() const;

    /// 0 without pages.
    int pageAt(qreal position) const;
    int pageOf(qsizetype column) const;
    /// The first column that is mostly in view; -1 without one.
    qsizetype leadingColumnAt(qreal position) const;

private:
    void place(const QList<qreal> &fixedSizes, qreal flexibleWidth, qreal spacing);
    qreal contentWidth() const;
    qreal stride() const { return _pageWidth + _pageGap; }

    QList<Column> _columns;
    qreal _pageWidth = 0;
    qreal _pageGap = 0;
    int _numPages = 0;
};
