import QtQuick 2.9
import QtQuick.Controls 2.2

Label {
    background: Image {
        anchors.fill: parent
        fillMode: Image.Stretch
        cache: false
    }
    onLinkActivated: sclControl.onLinkClicked(link)

    MouseArea {
        id: mouseArea
        objectName: "mouseArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        hoverEnabled: true
        propagateComposedEvents: true
        onEntered: sclControl.onMouseEnter()
        onExited: sclControl.onMouseLeave()
        onPressed: {}
    }
}
