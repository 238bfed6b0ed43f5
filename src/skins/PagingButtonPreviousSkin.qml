import Quillmere

PagingButtonSkinBase {
    picture: "paging_prev"
}
