/*
 * Compares the complete button made for known and unknown content codes, then the label and type
 * of the extra button and how a PDF code differs.
 */
#include "views/food/FoodContentCodes.h"

#include "support/AppTest.h"
#include "utils/graphics/FoodViewIconGraphics.h"

namespace {

using FoodContentCodesTest = AppTest;

TEST_F(FoodContentCodesTest, EachCodeHasItsButtonAndAnUnknownOneIsItsOwnLabel)
{
    start();
    struct Case {
        QString code;
        ContentButton button;
    };
    // The match is exact: lower-case menu and MENU with a leading space both count as unknown, so
    // the code itself becomes the label, as it does for the empty code.
    for (const Case &expected : {
             Case{"MENU", {"MENU", "Menu", FoodViewIconGraphics::menuIcon(), "small", "Menu", false}},
             Case{"TREEHOPKIDS",
                  {"TREEHOPKIDS", "", FoodViewIconGraphics::treehopIcon(), "icon_only", "Treehop Kids"}},
             Case{"PROMOTIONS", {"PROMOTIONS", "Offer", QUrl(), "small", "Offer"}},
             Case{"menu", {"menu", "menu", QUrl(), "small", "menu"}},
             Case{" MENU", {" MENU", " MENU", QUrl(), "small", " MENU"}},
             Case{"", {"", "", QUrl(), "small", ""}},
         })
        EXPECT_EQ(FoodContentCodes::contentButton(expected.code), expected.button)
            << expected.code.toStdString();

    // The same code has an empty label as an icon-only content button, but as an extra button it
    // is small and carries its name.
    EXPECT_EQ(FoodContentCodes::extraButton("TREEHOPKIDS").label, "Treehop Kids");
    EXPECT_EQ(FoodContentCodes::extraButton("TREEHOPKIDS").type, "small");
    EXPECT_EQ(FoodContentCodes::find("FOLDER")->pdfTitle, QString("Folder"));
    EXPECT_FALSE(FoodContentCodes::contentButton("FOLDER").opensPopup) << "a PDF opens beside a popup";
}

} // namespace
