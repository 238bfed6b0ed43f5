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
    for (const Case &expected : {
             Case{"MENU", {"MENU", "Menu", FoodViewIconGraphics::menuIcon(), "small"}},
             Case{"TREEHOPKIDS", {"TREEHOPKIDS", "", FoodViewIconGraphics::treehopIcon(), "icon_only"}},
             Case{"PROMOTIONS", {"PROMOTIONS", "Offer", QUrl(), "small"}},
             Case{"menu", {"menu", "menu", QUrl(), "small"}},
             Case{" MENU", {" MENU", " MENU", QUrl(), "small"}},
             Case{"", {"", "", QUrl(), "small"}},
         })
        EXPECT_EQ(FoodContentCodes::contentButton(expected.code), expected.button)
            << expected.code.toStdString();

    EXPECT_EQ(FoodContentCodes::extraButton("TREEHOPKIDS").label, "Treehop Kids");
    EXPECT_EQ(FoodContentCodes::extraButton("TREEHOPKIDS").type, "small");
    EXPECT_EQ(FoodContentCodes::find("FOLDER")->pdfTitle, QString("Folder"));
}

} // namespace
