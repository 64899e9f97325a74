// What the canvases show: the model's RGBA copies, only the rows that changed.
import { byId } from "./dom.js";

export const GRAPHS = ["Graph1", "Graph2", "Graph3"];

// engine: the C API (engine.js). present() hands what changed to the canvases.
export function startPixels(engine) {
    const field = byId("ImagePaint");
    const fieldContext = field.getContext("2d");
    const graphs = GRAPHS.map((id) => byId(id));
    const graphContexts = graphs.map((canvas) => canvas.getContext("2d"));
    let images = null;
    const image = (ptr, width, height) => new ImageData(engine.view(ptr, width * height * 4), width, height);

    function present() {
        const changed = engine.call("present");
        if (!changed) return;
        // The module's memory may have grown: views onto it are made anew.
        if (!images || images.memory !== engine.memory()) {
            images = {
                memory: engine.memory(),
                field: image(engine.call("field_rgba"), field.width, field.height),
                graphs: graphs.map((canvas, i) => image(engine.call("graph_rgba", i), canvas.width, canvas.height)),
            };
        }
        if (changed & 1) {
            const first = engine.call("field_first"), last = engine.call("field_last");
            const left = engine.call("field_left"), right = engine.call("field_right");
            fieldContext.putImageData(images.field, 0, 0, left, first, right - left + 1, last - first + 1);
        }
        graphContexts.forEach((context, i) => {
            if (changed & (2 << i)) context.putImageData(images.graphs[i], 0, 0);
        });
    }
    return { present };
}
