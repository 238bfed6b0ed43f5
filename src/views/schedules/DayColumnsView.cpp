/*
 * Switches a schedule screen from loading to its result.
 */
#include "views/schedules/DayColumnsView.h"

void DayColumnsView::finishLoading(bool empty)
{
    _loading = false;
    _empty = empty;
    // One signal serves both properties, so both flags are set first.
    emit stateChanged();
}
