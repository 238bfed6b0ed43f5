import Quillmere

MapLegendButtonSkinBase {
    source: Pictures.image("map/map_legend_close_button")
}
