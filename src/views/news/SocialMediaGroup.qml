pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

SocialMediaGroupBase {
    id: root

    width: parent ? parent.width : 0
    implicitHeight: socialMediaButtonGroup.height

    Row {
        id: socialMediaButtonGroup
        objectName: "socialMediaButtonGroup"
        spacing: ApplicationInterfaceConstants.contentGap10

        Repeater {
            model: root.buttons

            QMButton {
                required property string modelData

                objectName: modelData
                name: modelData
                type: "social"
                label: modelData === "ShareButton" ? qsTrId("NEWS_SHARE")
                     : modelData === "TweetButton" ? qsTrId("NEWS_TWEET")
                     : modelData === "LikeButton" ? qsTrId("NEWS_LIKE") : qsTrId("NEWS_FOLLOW")
                icon.source: modelData === "ShareButton" || modelData === "LikeButton"
                             ? Pictures.image("news/socialNetworkLogo") : Pictures.image("news/shortMessageLogo")
                onReleased: root.onSocialMediaButtonClicked(modelData)
            }
        }
    }
}
