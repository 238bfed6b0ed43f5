import Quillmere

// One of the built-in slides, drawn anew for every instance.
AutoSizeAndZoomImageContainer {
    imageClass: SlideShow.randomSlide()
}
