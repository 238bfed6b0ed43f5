import QtQuick
import Quillmere

ScheduleRow {
    id: root

    required property openingHoursData rowData

    isHeader: rowData.isHeader
    Accessible.name: rowData.title + ", " + rowData.formatedTime

    ScheduleLabel {
        x: ApplicationInterfaceConstants.OpeningHoursItemOffset
        width: root.innerWidth / 2
        isHeader: root.isHeader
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
