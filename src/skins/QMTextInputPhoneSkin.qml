import Quillmere

QMTextInputSkinBase {
    fontSize: Theme.dp(16)
    fieldHeight: Theme.dp(40)
}
