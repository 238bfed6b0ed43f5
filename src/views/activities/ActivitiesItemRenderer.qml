import QtQuick
import Quillmere

// Title, time, age, price and location side by side; title and location wrap to three lines, the others
// take one.
ScheduleRow {
    id: root

    required property activityData rowData

    readonly property real gap: ApplicationInterfaceConstants.OpeningHoursItemSpacing
    readonly property int contentLines: isHeader ? 1 : 3

    objectName: isHeader ? "activityHeader" : "activity" + rowData.id
    isHeader: rowData.isHeader
    tappable: true
    itemBackground: QMSharedGraphics.itemBackgroundLargeInstance
    contentHeight: Math.max(titleLabel.implicitHeight, timeLabel.implicitHeight, ageLabel.implicitHeight,
                            priceLabel.implicitHeight, locationLabel.implicitHeight)
    Accessible.name: rowData.title + ", " + rowData.formatedTime + ", " + rowData.location

    ScheduleLabel {
        id: titleLabel
        x: ApplicationInterfaceConstants.OpeningHoursItemOffset
        width: 0.30 * root.innerWidth
        isHeader: root.isHeader
        maximumLineCount: root.contentLines
        text: root.rowData.title
    }

    ScheduleLabel {
        id: timeLabel
        x: titleLabel.x + titleLabel.width + root.gap
        width: 0.25 * root.innerWidth - root.gap
        isHeader: root.isHeader
        text: root.rowData.formatedTime
    }

    ScheduleLabel {
        id: ageLabel
        x: timeLabel.x + timeLabel.width + root.gap
        width: 0.15 * root.innerWidth - root.gap
        isHeader: root.isHeader
        text: root.rowData.age
    }

    ScheduleLabel {
        id: priceLabel
        x: ageLabel.x + ageLabel.width + root.gap
        width: 0.15 * root.innerWidth - root.gap
        isHeader: root.isHeader
        text: root.rowData.price
    }

    ScheduleLabel {
        id: locationLabel
        // The column reaches into the row's right offset for room, but keeps its text off the edge.
        rightPadding: Theme.dp(6)
        x: priceLabel.x + priceLabel.width + root.gap
        width: 0.15 * root.innerWidth - root.gap + ApplicationInterfaceConstants.OpeningHoursItemOffset
        isHeader: root.isHeader
        maximumLineCount: root.contentLines
        text: root.rowData.location
    }
}
