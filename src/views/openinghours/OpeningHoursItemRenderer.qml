import QtQuick
import Quillmere

ScheduleRow {
    id: root

    required property openingHoursData rowData

    isHeader: rowData.isHeader
    // A long name takes a second line rather than losing its end.
    contentHeight: titleLabel.implicitHeight
    Accessible.name: rowData.title + ", " + rowData.formatedTime

    ScheduleLabel {
        id: titleLabel
        x: ApplicationInterfaceConstants.OpeningHoursItemOffset
        width: root.innerWidth / 2
        isHeader: root.isHeader
        maximumLineCount: root.isHeader ? 1 : 2
        text: root.rowData.title
    }

    ScheduleLabel {
        x: ApplicationInterfaceConstants.OpeningHoursItemOffset + root.innerWidth / 2
           + ApplicationInterfaceConstants.OpeningHoursItemSpacing
        width: root.innerWidth / 2 - ApplicationInterfaceConstants.OpeningHoursItemSpacing
        isHeader: root.isHeader
        text: root.rowData.formatedTime
    }
}
