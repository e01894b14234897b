// The room's pages: what they share. Every call of a skin template and every pokerWidgets.send
// is recorded in window.__calls; commands reach the client only through "poker://" links.
(function () {
  'use strict';
  window.__calls = window.__calls || [];
  var record = function (name, args) {
    window.__calls.push({ name: name, args: Array.prototype.slice.call(args) });
  };
  var handlers = {};
  window.pokerWidgets = {
    send: function () {
      record('pokerWidgets.send', arguments);
      var handler = handlers[arguments[0]];
      if (handler) handler(arguments[1] || {});
      return 'ok';
    },
    on: function (name, handler) { handlers[name] = handler; }
  };
  // The templates the client's skins run in the pages; a page gives its own behaviour in kav.templates.
  var templates = {};
  ['sendImage', 'errorSendImage', 'setScenario', 'scenario', 'confirmationDone', 'transferDone'].forEach(function (name) {
    window[name] = function () {
      record(name, arguments);
      var own = templates[name];
      return own ? own.apply(null, arguments) : 'ok';
    };
  });
  window.kav = {
    templates: templates,
    query: function (name) { return new URLSearchParams(window.location.search).get(name) || ''; },
    // Asks the client for a command by following a "poker://" link.
    command: function (text) { window.location.href = 'poker://' + text; },
    // Posts fields as a form to a path of the room and hands over the JSON answer.
    post: function (path, fields) {
      var form = new FormData();
      Object.keys(fields).forEach(function (key) { form.append(key, fields[key]); });
      return fetch(path, { method: 'POST', body: form }).then(function (answer) {
        return answer.text().then(function (text) {
          try { return JSON.parse(text); } catch (e) { return { ok: answer.ok, text: text }; }
        });
      });
    },
    show: function (id, text) {
      var node = document.getElementById(id);
      if (node) node.textContent = text;
    },
    // The client names the player's language in "locale" ("de", "en"...).
    german: function () { return window.kav.query('locale').toLowerCase().indexOf('de') === 0; },
    // In German, the texts of the elements named (id to text) are replaced.
    inGerman: function (texts) {
      if (!window.kav.german()) return;
      Object.keys(texts).forEach(function (id) { window.kav.show(id, texts[id]); });
    }
  };
})();
