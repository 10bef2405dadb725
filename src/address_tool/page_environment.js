// The little of a browser that a page's scripts get to see. The status text is their only way out.
(function (global, reportStatus) {
    var status = "";
    var statusProperty = {
        get: function () { return status; },
        set: function (text) {
            if (status !== String(text))
                reportStatus(status = String(text));
        }
    };
    Object.defineProperty(global, "status", statusProperty);
    Object.defineProperty(global, "defaultStatus", statusProperty);
    global.window = global.self = global.top = global.parent = global;

    // Nobody watches the page, so its timers fire in their order without the wait, and each only once.
    var timers = [];
    var now = 0;
    var lastTimer = 0;
    global.setTimeout = global.setInterval = function (action, delay) {
        timers.push({ id: ++lastTimer, action: action, due: now + (Number(delay) || 0) });
        return lastTimer;
    };
    global.clearTimeout = global.clearInterval = function (id) {
        timers = timers.filter(function (timer) { return timer.id !== id; });
    };

    var loadListeners = [];
    global.addEventListener = function (type, listener) {
        if (/^(load|onload|DOMContentLoaded)$/.test(type))
            loadListeners.push(listener);
    };
    global.attachEvent = global.addEventListener;

    function ignore() {}
    global.alert = ignore;
    global.document = { body: {}, write: ignore, writeln: ignore, addEventListener: global.addEventListener };

    // As in a browser, an action that fails does not keep the next from running.
    function attempt(action) {
        try {
            (typeof action === "function" ? action : new Function(action)).call(global);
        } catch (error) {
        }
    }

    return function finishLoading(bodyOnload) {
        loadListeners.concat(bodyOnload || global.onload || []).forEach(attempt);
        while (timers.length > 0) {
            timers.sort(function (a, b) { return a.due - b.due || a.id - b.id; });
            var next = timers.shift();
            now = next.due;
            attempt(next.action);
        }
    };
})
