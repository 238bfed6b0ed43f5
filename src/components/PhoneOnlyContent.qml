import Quillmere

// Holds one item that exists on phones only.
TabletOnlyContent {
    active: QM.isPhone
}
