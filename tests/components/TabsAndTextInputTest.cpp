/*
 * Checks the tabs and the text input on a phone and on a tablet, inside the started park. The tabs
 * write their signals into one string, so a single comparison shows which came, in what order and
 * with what visibility. The text input is typed into before, during and after it is disabled.
 */
#include "components/containers/tabs/TabsContainer.h"
#include "support/AppTest.h"

namespace {

class FormControlsTest : public AppTestOnDevices {};

RUN_ON_PHONE_AND_TABLET(FormControlsTest);

TEST_P(FormControlsTest, TabsShowOneContentAndTellItSo)
{
    startInPark();
    // The label "In" + "fo" is an expression, so the tab must show its result. The handlers add
    // "visible" to the story to tell whether it had changed before the signal came.
    auto *tabs = qobject_cast<TabsContainer *>(show(R"(
        TabsContainer {
            id: root
            property string story
            width: 360; height: 400
            tabs: [
                TabsContainerItem { objectName: "first"; label: "In" + "fo"; onHidden: root.story += "hid " + visible
                                    onShown: root.story += "!" },
                TabsContainerItem { objectName: "second"; label: "Form"; onShown: root.story += ", showed " + visible }
            ]
        })"));
    EXPECT_EQ(tabs->activeIndex(), 0);
    EXPECT_TRUE(sees("Info") && sees("first") && !sees("second"));
    const auto *first = tabs->findChild<QQuickItem *>("first");
    // The content keeps 15 free at either side, 360 - 30 = 330, and fills the rest below the tabs:
    // 62 + 338 = 400.
    EXPECT_EQ(first->mapRectToItem(tabs, first->boundingRect()), QRectF(15, 62, 330, 338));

    tap("Form");
    // A second tap on the active tab and the indices 2 and -1, outside the two tabs, change
    // nothing and add nothing to the story.
    tap("Form");
    tabs->setActiveIndex(2);
    tabs->setActiveIndex(-1);
    EXPECT_TRUE(sees("second") && !sees("first"));
    // The old tab is told before the new one, each with its visibility already changed. There is
    // no "!", so the first tab got no signal for being shown at the start.
    EXPECT_EQ(tabs->property("story").toString(), "hid false, showed true");

    int arrivals = 0;
    QObject::connect(tabs, &TabsContainer::addedTab, tabs, [&arrivals] { ++arrivals; });
    // Hiding the container and showing it again brings two signals in total, without any change of
    // tab.
    tabs->setVisible(false);
    tabs->setVisible(true);
    EXPECT_EQ(arrivals, 2);
}

TEST_P(FormControlsTest, ATextInputKeepsItsTextWhileDisabled)
{
    startInPark();
    QQuickItem *input = show("QMTextInput { objectName: 'name'; width: 200 }");
    tap("name");
    driver().type("Zoë");
    input->setEnabled(false);
    // Typed while disabled, so it must not turn up in the text below.
    driver().type("x");
    // The text is drawn fully transparent while disabled, but the property keeps it.
    EXPECT_EQ(input->property("color").value<QColor>().alpha(), 0);

    input->setEnabled(true);
    // After the tap typing goes on at the end of the old text.
    tap("name");
    driver().type(" B");
    EXPECT_EQ(input->property("text").toString(), "Zoë B");
}

} // namespace
