import Quillmere

// Holds one item that exists on tablets only.
LazyContent {
    active: !QM.isPhone
    visible: active
}
