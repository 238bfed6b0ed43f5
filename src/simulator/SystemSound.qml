import QtQuick
import QtMultimedia

// A sound of the system, played once.
Item {
    id: root

    required property string sound

    SoundEffect {
        source: "qrc:/sounds/" + root.sound + ".wav"
        onLoadedChanged: play()
    }
}
