#include "core/MainTabs.h"

#include "core/QM.h"

MainTabs *MainTabs::active()
{
    return dynamic_cast<MainTabs *>(QM::getMain().navigator().activeView());
}
