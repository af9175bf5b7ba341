# Quick check of build-web in headless chromium (not a test; the test suites live elsewhere).
import json, subprocess, sys, time, urllib.request, base64, tempfile, os
import websocket

port = 9333
url = sys.argv[1]
out = sys.argv[2]
prof = tempfile.mkdtemp()
chrome = subprocess.Popen(["chromium", "--headless=new", "--no-sandbox", f"--remote-debugging-port={port}",
    f"--user-data-dir={prof}", "--window-size=1000,700", "--force-renderer-accessibility", "about:blank"],
    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
try:
    for _ in range(100):
        try:
            tabs = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json"))
            page = [t for t in tabs if t["type"] == "page"][0]
            break
        except Exception:
            time.sleep(0.1)
    ws = websocket.create_connection(page["webSocketDebuggerUrl"], max_size=None)
    n = [0]
    def call(method, **params):
        n[0] += 1
        ws.send(json.dumps({"id": n[0], "method": method, "params": params}))
        while True:
            m = json.loads(ws.recv())
            if m.get("id") == n[0]:
                if "error" in m: raise RuntimeError(m["error"])
                return m["result"]
            if m.get("method") == "Runtime.consoleAPICalled":
                print("console:", [a.get("value") for a in m["params"]["args"]])
            if m.get("method") == "Runtime.exceptionThrown":
                print("exception:", m["params"]["exceptionDetails"].get("exception", {}).get("description"))
    def shot(name):
        data = call("Page.captureScreenshot", format="png")["data"]
        open(os.path.join(out, name), "wb").write(base64.b64decode(data))
        print("shot", name)
    def ev(expr):
        r = call("Runtime.evaluate", expression=expr, awaitPromise=True, returnByValue=True)
        return r["result"].get("value")
    def ax_names():
        nodes = call("Accessibility.getFullAXTree")["nodes"]
        return [(n.get("role", {}).get("value"), n.get("name", {}).get("value")) for n in nodes
                if n.get("name", {}).get("value") and not n.get("ignored")]
    def click(x, y):
        for t in ("mousePressed", "mouseReleased"):
            call("Input.dispatchMouseEvent", type=t, x=x, y=y, button="left", clickCount=1)
    def key(k, code, vk, text=None):
        call("Input.dispatchKeyEvent", type="keyDown", key=k, code=code, windowsVirtualKeyCode=vk, **({"text": text} if text else {}))
        call("Input.dispatchKeyEvent", type="keyUp", key=k, code=code, windowsVirtualKeyCode=vk)
    call("Page.enable"); call("Runtime.enable"); call("Accessibility.enable")
    if "--slow" in sys.argv:
        call("Network.enable")
        call("Network.emulateNetworkConditions", offline=False, latency=50, downloadThroughput=2_000_000, uploadThroughput=100000)
    if os.environ.get("INJECT"):
        call("Page.addScriptToEvaluateOnNewDocument", source=os.environ["INJECT"])
    t0 = time.time()
    call("Page.navigate", url=url)
    if "--slow" in sys.argv:
        time.sleep(2.5); shot("loading.png")
        print("progress", ev("document.getElementById('progress').value"))
    for _ in range(300):
        if ev("document.getElementById('loading') && document.getElementById('loading').hidden"):
            break
        time.sleep(0.1)
    print("loaded after", round(time.time() - t0, 2), "s")
    time.sleep(1.0)
    print("message:", ev("document.getElementById('message').textContent"))
    shot("start.png")
    print("AX:", ax_names())
    box = ev("JSON.stringify(document.getElementById('window').getBoundingClientRect())")
    print("window box", box)
    exec(open(os.path.join(os.path.dirname(__file__), "steps.py")).read()) if os.path.exists(os.path.join(os.path.dirname(__file__), "steps.py")) else None
finally:
    chrome.terminate(); chrome.wait()
