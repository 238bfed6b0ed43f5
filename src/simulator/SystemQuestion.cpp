/*
 * Passes on the guest's answer, then closes the question.
 */
#include "simulator/SystemQuestion.h"

void SystemQuestion::answer(bool accepted)
{
    if (!isVisible())
        return;
    // Listeners get the answer before `closed` is emitted.
    emit answered(accepted);
    close();
}
