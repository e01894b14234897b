import QtQuick 2.9
import QtQuick.Controls 2.2

ComboBox {
    id: control
    model: sclControl.dataModel()
    wheelEnabled: true
    background: Image {
        anchors.fill: parent
        fillMode: Image.Stretch
        cache: false
    }
    popup.topMargin: 30
    popup.bottomMargin: 30
    popup.enter: Transition {
        NumberAnimation { property: "opacity"; from: 0.0; to: 1.0; duration: 100 }
    }
    popup.exit: Transition {
        NumberAnimation { property: "opacity"; from: 1.0; to: 0.0; duration: 100 }
    }
    indicator: Item {}
    delegate: ItemDelegate {
        width: control.width
        text: control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole]
                                                               : model[control.textRole])
                               : modelData
        font.family: control.font.family
        font.pixelSize: control.font.pixelSize
        font.weight: control.currentIndex === index ? Font.DemiBold : Font.Normal
        highlighted: control.highlightedIndex === index || hovered
        hoverEnabled: control.hoverEnabled
    }
    onActivated: sclControl.onSelChanged(index)
    onAccepted: {
        if (find(editText) === -1)
            sclControl.onAccepted(editText)
    }
    popup.onAboutToShow: sclControl.onPopupWillShow()
    popup.onOpened: sclControl.onPopupDidShow()
    popup.onClosed: sclControl.onPopupDidHide()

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
