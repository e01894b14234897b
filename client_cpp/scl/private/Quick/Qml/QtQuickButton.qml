import QtQuick 2.9
import QtQuick.Controls 2.2

Button {
    id: control
    background: Image {
        anchors.fill: parent
        fillMode: Image.Stretch
        cache: false
    }
    onClicked: sclControl.onClicked()
    onPressed: sclControl.onPressed()
    onReleased: sclControl.onReleased()
    onCanceled: sclControl.onCanceled()
    contentItem: Label {
        font: control.font
    }
    indicator: Image {
        fillMode: Image.Stretch
        cache: false
    }

    MouseArea {
        id: mouseArea
        objectName: "mouseArea"
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        hoverEnabled: true
        propagateComposedEvents: true
        onEntered: sclControl.onMouseEnter()
        onExited: sclControl.onMouseLeave()
    }
}
