import Quillmere

MapLegendButtonSkinBase {
    source: Pictures.image("map/map_legend_open_button")
}
