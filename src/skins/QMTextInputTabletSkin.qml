import Quillmere

QMTextInputSkinBase {
    fontSize: Theme.bodySize
    fieldHeight: Theme.dp(34)
}
