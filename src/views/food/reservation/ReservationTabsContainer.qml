import QtQuick
import Quillmere

// A table by form or by phone.
ReservationTabsContainerBase {
    objectName: "reservationTabsContainer"
}
