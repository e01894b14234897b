import QtQuick 2.9
import QtQuick.Controls 2.2

ProgressBar {
    id: control
    indeterminate: false
    background: Image {
        anchors.fill: parent
        fillMode: Image.Stretch
        cache: false
    }
    contentItem: Image {
        x: 0
        y: 0
        fillMode: Image.Stretch
        cache: false
    }
    property Label textItem: Label {
        parent: control
        z: 1
        anchors.fill: parent
        font: control.font
        clip: true
        visible: false
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
