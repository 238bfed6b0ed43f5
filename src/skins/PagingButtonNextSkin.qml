import Quillmere

PagingButtonSkinBase {
    picture: "paging_next"
}
