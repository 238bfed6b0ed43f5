import QtQuick
import Quillmere

// A table by form or by phone.
TabsContainer {
    id: root

    property restaurant restaurantData

    objectName: "reservationTabsContainer"

    tabs: [
        ReservationForm { restaurantData: root.restaurantData },
        ReservationCallContent { restaurantData: root.restaurantData }
    ]
}
