import QtQuick 2.9
import QtQuick.Controls 2.2

Button {
    id: control
    property var date: new Date()

    background: Image {
        anchors.fill: parent
        fillMode: Image.Stretch
        cache: false
    }
    contentItem: Label {
        font: control.font
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }
    onClicked: popup.open()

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

    Component {
        id: rowDelegate
        Label {
            property bool rightAligned: ["dayTumbler", "dateTumbler", "hourTumbler", "minsTumbler"]
                                        .indexOf(Tumbler.tumbler.objectName) >= 0
            text: modelData
            opacity: 1.0 - Math.abs(Tumbler.displacement) / (Tumbler.tumbler.visibleItemCount / 2)
            horizontalAlignment: rightAligned ? Text.AlignRight : Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            font: control.font
            color: "black"
            rightPadding: height / 2
        }
    }

    Popup {
        id: popup
        objectName: "popup"
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        width: row.implicitWidth
        padding: 0
        enter: Transition {
            NumberAnimation { property: "opacity"; from: 0.0; to: 1.0; duration: 100 }
        }
        exit: Transition {
            NumberAnimation { property: "opacity"; from: 1.0; to: 0.0; duration: 100 }
        }
        background: Rectangle {
            border.color: "grey"
            gradient: Gradient {
                GradientStop { position: 0.0; color: "white" }
                GradientStop { position: 1.0; color: "lightgrey" }
            }
            Rectangle {
                border.color: "lightgrey"
                color: "transparent"
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                height: {
                    var h = 0
                    for (var i = 0; i < row.children.length; ++i) {
                        var t = row.children[i]
                        if (t.visible && t.visibleItemCount > 0)
                            h = Math.max(h, t.height / t.visibleItemCount)
                    }
                    return h
                }
            }
        }
        onAboutToShow: sclControl.preparePopup(this)
        onAboutToHide: {
            sclControl.updateSelectedDate(dayTumbler.currentIndex, monthTumbler.currentIndex,
                                          yearTumbler.currentIndex, dateTumbler.currentIndex)
            sclControl.updateSelectedTime(hourTumbler.currentIndex, minsTumbler.currentIndex,
                                          amPmTumbler.currentIndex)
        }

        Row {
            id: row
            objectName: "row"
            clip: true
            Tumbler {
                id: dayTumbler
                objectName: "dayTumbler"
                model: sclControl.daysList()
                visible: sclControl.isDayVisible()
                delegate: rowDelegate
            }
            Tumbler {
                id: monthTumbler
                objectName: "monthTumbler"
                model: sclControl.monthsList()
                visible: sclControl.isMonthVisible()
                delegate: rowDelegate
            }
            Tumbler {
                id: yearTumbler
                objectName: "yearTumbler"
                model: sclControl.yearsList()
                visible: sclControl.isYearVisible()
                delegate: rowDelegate
            }
            Tumbler {
                id: dateTumbler
                objectName: "dateTumbler"
                model: sclControl.datesList()
                visible: sclControl.isDateVisible()
                delegate: rowDelegate
            }
            Tumbler {
                id: hourTumbler
                objectName: "hourTumbler"
                model: sclControl.hoursList()
                visible: sclControl.isHourVisible()
                delegate: rowDelegate
            }
            Tumbler {
                id: minsTumbler
                objectName: "minsTumbler"
                model: sclControl.minsList()
                visible: sclControl.isMinsVisible()
                delegate: rowDelegate
            }
            Tumbler {
                id: amPmTumbler
                objectName: "amPmTumbler"
                model: sclControl.amPmList()
                visible: sclControl.isAmPmVisible()
                delegate: rowDelegate
            }
        }
    }
}
