pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

LanguageSelectionViewBase {
    id: root

    title: "Quillmere"

    StartScreenLayout {
        anchors.fill: parent
        heading: qsTrId("LANGUAGE_SELECTION_HEADING")

        list: QMList {
            id: languagesList
            objectName: "languagesList"
            model: root.languages

            delegate: QMLanguageListRenderer {
                required property int index

                width: languagesList.width
                onClicked: root.languageSelectedHandler(index)
            }
        }
    }

    // Four rows leave most of an upright phone empty.
    PhoneOnlyContent {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.round(width * 0.7)

        ContentImage {
            visible: !QM.isLandscape
            source: Pictures.image("landscape_footer")
        }
    }
}
