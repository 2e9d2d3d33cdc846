//Maya ASCII 2016 scene
// From plug-in 0xD0000, which had the pipeline nodes already.
requires maya "2016";
requires "vantor" "0.13";

createNode vantorSettings -n "vantorSettings";
	setAttr ".pluginVersion" 851968;
	setAttr ".vntVersion" 3040300;
	setAttr ".MaxSamples" 2000;
createNode vantorKernel -n "kernel";
	setAttr ".MaxSamples" 4;
connectAttr "kernel.outKernel" "vantorSettings.Kernel";

createNode transform -n "left";
createNode vantorSunSky -n "sky" -p "left";
createNode transform -n "right";
createNode vantorSunSky -n "sky" -p "right";

createNode vantorUniversalMaterial -n "rounded";
	setAttr ".EdgesRound" 0.5;
createNode vantorGlossyMaterial -n "sharp";

createNode vantorVertexDisplacementNode -n "dents";
createNode vantorVertexDisplacementNode -n "waves";
createNode vantorDisplacementMixerNode -n "mixer";
	setAttr ".BlendWeight1" 0.125;
	setAttr ".BlendWeight2" 0.25;
	setAttr ".BlendWeight4" 0.75;
connectAttr "dents.outDisp" "mixer.Displacement2";
connectAttr "waves.outDisp" "mixer.Displacement4";
